/*
 * Writes the version constant into the label once, when the component starts.
 */
#include "screens/VersionNum.h"

#include "board/Constants.h"

void VersionNum::Start() {
    if (versionNumText) versionNumText->text = Constants::VERSION_NUMBER;
}
