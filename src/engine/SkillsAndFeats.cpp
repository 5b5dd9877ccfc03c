// Skill points, class skills, ranks, feat slots, finding and learning feats, languages.
#include "engine/Character.h"
