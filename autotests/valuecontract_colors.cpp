#include "valuecontract.h"

namespace TestUtil {

std::vector<ValueControl> colorValueControls()
{
    return {};
}

} // namespace TestUtil
