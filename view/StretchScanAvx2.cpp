// The stretch loop of the loader built for AVX2 (this file alone is compiled with -mavx2). It
// includes nothing with external linkage beyond StretchScan.h's one declaration, so no function
// built for AVX2 can stand in for a baseline one at link time.
#include "view/StretchScan.h"

namespace quellmir {

void normaliseStretchesAvx2(StretchRun& run)
{
    normaliseStretches(run);
}

} // namespace quellmir
