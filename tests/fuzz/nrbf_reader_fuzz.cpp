// Feeds arbitrary bytes to the binary object stream reader and the consent record on top of it,
// and checks what the consent file's loader relies on: no crash, a reason for every refusal,
// and a record that reads back the same after it is written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/format/NrbfDocument.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/SerializableConsentData.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::format::NrbfDocument;
    using engine::format::NrbfReader;
    using engine::format::SerializableConsentData;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    NrbfDocument document;
    std::string error;
    const bool stream = NrbfReader::Read(bytes, document, error);
    Check(stream || !error.empty());

    SerializableConsentData record;
    error.clear();
    if (!SerializableConsentData::FromBytes(bytes, record, error)) {
        Check(!error.empty());
        return 0;
    }
    Check(stream);
    // Strings shared by reference in the input are written out in full, so a record read from
    // a small stream may write a big one; those are past what the reader takes.
    const std::string written = record.ToBytes();
    if (written.size() <= NrbfReader::MaxBytes) {
        SerializableConsentData reread;
        Check(SerializableConsentData::FromBytes(written, reread, error));
        Check(reread == record);
        Check(reread.ToBytes() == written);
    }
    return 0;
}
