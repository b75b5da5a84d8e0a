// The string form of security identifiers (ConvertSidToStringSidA and back).
#pragma once

#include "securitybaseapi.h"
