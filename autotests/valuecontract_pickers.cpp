#include "valuecontract.h"

namespace TestUtil {

std::vector<ValueControl> pickerValueControls()
{
    return {};
}

} // namespace TestUtil
