#pragma once

#include "model/Lists.h"
#include "persistence/DNDObject.h"

// A language; its record is the common record.
class TLanguage : public TDNDObject {};
