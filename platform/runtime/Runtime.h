#pragma once
// Everything the runtime library offers, for users that want it all at once.

#include "DateSerial.h"
#include "DateTextReader.h"
#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "Rounding.h"
#include "TextNarrowing.h"
