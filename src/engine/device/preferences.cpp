/*
 * Keeps the player's values in a map and saves them in one SQLite table. Open fills the map from
 * the file, setters and deletions change the map and note the keys they touch, and Flush writes
 * just those keys in one transaction. A noted key that is gone from the map is deleted from the
 * table. Read and Write each use a connection of their own, closed when they return or throw.
 */
#include "engine/device/preferences.h"

#include <memory>
#include <utility>

#include <sqlite3.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A connection whose failures throw: FormatError if the file is at fault, Error otherwise.
/// Closing it rolls an unfinished transaction back.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check lets the message be read from it, and closes it when the check throws.
        connection_.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True if it produced a row.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    // Takes a single step and then finalizes the statement, so it suits commands and yes-or-no
    // queries, not reading several rows.
    bool Execute(const char* sql) const { return Step(Prepare(sql)); }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string message = sqlite3_errmsg(connection_.get());
        // Our statements are fixed, so SQLITE_ERROR means that the table has other columns.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw FormatError(message);
        throw Error(message);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

std::string TextOf(const Statement& row, int column) {
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int slot, int value) {
    sqlite3_bind_int(statement.get(), slot, value);
}

void Bind(const Statement& statement, int slot, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay alive
    // and unchanged until the statement has run.
    sqlite3_bind_text64(statement.get(), slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    // Takes the first free number, so earlier damaged files survive: with damaged-1 present, this
    // one becomes damaged-2.
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (std::filesystem::exists(aside)) continue;
        std::filesystem::rename(file, aside);
        return aside;
    }
}

}  // namespace

void Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    // Changes that were not flushed are dropped here, even if the new file does not exist.
    values_.clear();
    changedKeys_.clear();
    if (!std::filesystem::exists(file_)) return;
    try {
        Read();
    } catch (const FormatError& damage) {
        // What was read before the damage is still the player's, and goes into the next file.
        for (const auto& [key, value] : values_) changedKeys_.insert(key);
        // The exception has already left Read, so its connection is closed before the file is
        // renamed. The next flush then creates a new file at the old path.
        const std::filesystem::path aside = SetAside(file_);
        LogError(fmt::format("{} is damaged ({}); it is kept as {}", file_.string(), damage.what(),
                             aside.string()));
    } catch (const Error& error) {
        throw Error("Cannot read {}: {}.", file_.string(), error.what());
    }
}

void Preferences::Read() {
    const Database database(file_);
    // A database without the table counts as empty, not as damaged.
    if (!database.Execute("SELECT 1 FROM sqlite_master WHERE name = 'preferences'")) return;
    // Declared after the connection, so it is finalized first; sqlite3_close refuses to close
    // while statements remain.
    const Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) {
        // The type is asked before the value is read, since reading it as text may convert it.
        // Whatever is not an integer is taken as text.
        const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values_[TextOf(rows, 0)] = isInt ? Value(sqlite3_column_int(rows.get(), 1)) : Value(TextOf(rows, 1));
    }
    // Reading the rows leaves the index unvisited, yet damage there would fail every later flush.
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (database.Step(check) && TextOf(check, 0) != "ok") throw FormatError(TextOf(check, 0));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
    // The kind counts too: the number 1 and the text "1" differ, so replacing one with the other
    // is a change.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // The key stays noted even if it was never saved; deleting a missing row does no harm.
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::DeleteAll() {
    // The keys must be noted before the map is cleared, or the flush would not know which rows to
    // delete.
    for (const auto& [key, value] : values_) changedKeys_.insert(key);
    values_.clear();
}

bool Preferences::Flush() {
    // Without a file this reports success but leaves the changes noted.
    if (file_.empty() || changedKeys_.empty()) return true;
    try {
        Write();
    } catch (const Error& error) {
        LogError(
            fmt::format("Cannot save to {}: {}. The previous save is kept.", file_.string(), error.what()));
        return false;
    }
    // Reached only once the commit has succeeded; after a failure the keys stay noted for the next
    // attempt.
    changedKeys_.clear();
    return true;
}

void Preferences::Write() const {
    const Database database(file_);
    // Takes the write lock at the start, so a competing writer is met here, before any row has
    // changed.
    database.Execute("BEGIN IMMEDIATE");
    database.Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    for (const std::string& key : changedKeys_) {
        const auto found = values_.find(key);
        const bool isKept = found != values_.end();
        const Statement change = database.Prepare(isKept ? "INSERT OR REPLACE INTO preferences VALUES(?, ?)"
                                                         : "DELETE FROM preferences WHERE key = ?");
        Bind(change, 1, key);
        if (isKept) std::visit([&](const auto& value) { Bind(change, 2, value); }, found->second);
        database.Step(change);
    }
    database.Execute("COMMIT");
}

}  // namespace engine
