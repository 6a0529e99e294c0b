/*
 * Registers the types of both collection screens, the tabbed one and the simple one, under a
 * single call.
 */
#include "template/collection/collection_types.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "template/collection/collection_screen.h"
#include "template/collection/simple_collection_screen.h"

namespace veyra {

// The presenters of cells and tabs are not listed; their adapters name them as template arguments.
// Only the screen presenters are added here.
void RegisterCollectionTypes(engine::TypeRegistry& types) {
    types.Add<VeyraNewCollectionScreen, TopButtonBarItemView, TopButtonBarAdapter, ItemCollectionItemView,
              ItemCollectionGridAdapter>();
    types.Add<VeyraCollectionScreenView, Collection::Elements::BaseItemCollectionView,
              Collection::Elements::ItemCollectionAdapter>();
    types.Add<VeyraNewCollectionScreenPresenter, VeyraCollectionScreenPresenter>();
}

}  // namespace veyra
