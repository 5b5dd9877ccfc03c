#pragma once

#include "model/DNDObject.h"
#include "model/Lists.h"

// A language; its record is the common record.
class TLanguage : public TDNDObject {};
