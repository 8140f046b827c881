// The Orvian 1S parameter record as the camera answers it, in each of its layouts.
#include "engines/vendorcmd/Orvian1SRecords.h"
#include "fuzz/LayoutRecordFuzz.h"

namespace {
const LayoutRecordCodec kCodec = {kOrvian1SLayouts, Orvian1SWordCount, Orvian1SParamsToProfile,
                                  Orvian1SProfileToParams};
}  // namespace

void FuzzOrvian1SRecord(const FuzzBytes& input) { FuzzLayoutRecord(kCodec, input); }
std::vector<FuzzBytes> Orvian1SRecordSeeds() { return LayoutRecordSeeds(kCodec); }
