// Any bytes given to the campaign loader either load or fail with an exception: never a crash,
// a leak or undefined behaviour.
#include <cstdint>
#include <exception>
#include <string>

#include "campaign/World.h"
#include "persistence/DNDStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDNDStream s = TDNDStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "input");
    if (!s.ReadMagic(TWorld::Magic)) return 0;
    try {
        TWorld world;
        world.LoadFromStream(s);
        TDNDStream out;
        world.SaveToStream(out);
    } catch (const std::exception&) {
    }
    return 0;
}
