// The ZXQ1 parameter record as the camera answers it, in each of its layouts.
#include "engines/vendorcmd/ZXQ1Records.h"
#include "fuzz/LayoutRecordFuzz.h"

namespace {
const LayoutRecordCodec kCodec = {kZXQ1Layouts, ZXQ1WordCount, ZXQ1ParamsToProfile, ZXQ1ProfileToParams};
}  // namespace

void FuzzZXQ1Record(const FuzzBytes& input) { FuzzLayoutRecord(kCodec, input); }
std::vector<FuzzBytes> ZXQ1RecordSeeds() { return LayoutRecordSeeds(kCodec); }
