#pragma once

#include <memory>

#include "model/Affected.h"

// A cleric domain and what it grants. The domain list writes Affects after the domain's record.
class TDomain : public TDNDObject {
public:
    TDomain() : Affects(std::make_unique<TAffected>()) {}
    std::unique_ptr<TAffected> Affects;
};
