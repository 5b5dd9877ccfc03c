#include "model/Items.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

TItemList::TItemList() = default;
TItemList::~TItemList() = default;
