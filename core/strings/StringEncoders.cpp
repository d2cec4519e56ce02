// Placeholder until the string kinds land.
#include "core/strings/StringEncoders.h"

#include "core/Errors.h"

namespace bajty {

void EncodeStringValue(TVariableKind, std::u16string_view, const TStorageBlock&, const TEncodingEnvironment&) {
    throw Exception(u"Texts cannot be shown yet");
}

}  // namespace bajty
