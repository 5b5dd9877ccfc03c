#pragma once

// The fuzzer's input format for a campaign folder: the files' texts in the order of
// CampaignTextFileNames, separated by NUL bytes. Shared by the fuzzer and the test that replays its
// seeds and findings.

#include <string>

#include "campaign/CampaignText.h"

inline TCampaignTextFiles SplitCampaignTextInput(const std::string& input) {
    TCampaignTextFiles files;
    size_t start = 0;
    for (size_t index = 0; start <= input.size(); ++index) {
        size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        files[CampaignTextFileNames[index % 10]] = input.substr(start, end - start);
        start = end + 1;
    }
    return files;
}
