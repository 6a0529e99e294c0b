/*
 * Asks glibc to return free heap memory; elsewhere does nothing.
 */
#include "framework/memory/gc_utils.h"

#include <malloc.h>

namespace kivo {

void GCUtils::ForceGCWithLOH() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace kivo
