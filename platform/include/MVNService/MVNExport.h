/*
 * Exports marked symbols while the library is being built; elsewhere the macro is empty.
 */
#pragma once

#if defined(MVN_SERVICE_BUILDING)
#define MVN_SERVICE_API __attribute__((visibility("default")))
#else
#define MVN_SERVICE_API
#endif
