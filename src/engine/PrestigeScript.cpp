#include "engine/PrestigeScript.h"
