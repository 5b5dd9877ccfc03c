// Any bytes given to the campaign loader either load or fail with the stream's error: never another
// exception, a crash, a leak or undefined behaviour. A campaign that loads saves to bytes that load
// again and save to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "campaign/World.h"
#include "persistence/DNDStream.h"

namespace {
std::string Saved(TWorld& world) {
    TDNDStream out;
    world.SaveToStream(out);
    return out.Bytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDNDStream s = TDNDStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "input");
    if (!s.ReadMagic(TWorld::Magic)) return 0;
    TWorld world;
    try {
        world.LoadFromStream(s);
    } catch (const EStreamError&) {
        return 0;
    }
    const std::string saved = Saved(world);
    TDNDStream again = TDNDStream::FromBytes(saved, "saved");
    if (!again.ReadMagic(TWorld::Magic)) std::abort();
    TWorld reloaded;
    reloaded.LoadFromStream(again); // a saved campaign must load: any exception is a finding
    if (!again.AtEnd() || Saved(reloaded) != saved) std::abort();
    return 0;
}
