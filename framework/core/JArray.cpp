/*
 * Throws for the failed index and length checks of the array templates.
 */
#include "framework/core/JArray.h"

namespace core {

void ThrowIndexOutOfRange() { throw IndexOutOfRangeException(); }
void ThrowNegativeArraySize() { throw OverflowException(u"Arithmetic operation resulted in an overflow."); }

}  // namespace core
