#pragma once

// Classes of the record library that hosts use are exported whole; the rest
// stays hidden (the library builds with hidden visibility by default).
#define ZEQ_COMMON_API __attribute__((visibility("default")))
