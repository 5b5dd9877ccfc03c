#pragma once

#include <filesystem>
#include <string>

// The whole content of a file, read with one allocation of the size it reports (a file that
// reports none, such as one under /proc, is read to its end). Throws EStreamError naming the file
// and the reason when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);
