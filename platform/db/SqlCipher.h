#pragma once
// The one place that includes the engine's header: the codec API (sqlite3_key) is declared
// only with SQLITE_HAS_CODEC, which the kes_db target defines for everyone who links it.

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>
