#include <Calyx/Message.h>

namespace Orvex {

// Anchors the class's type information in this library, where every user of it finds the same copy.
ORVEXCBMessage::~ORVEXCBMessage() = default;

} // namespace Orvex
