// Spellcasting: spells per day, bonus spells, save DCs, learning spells, class options.
#include "engine/Character.h"
