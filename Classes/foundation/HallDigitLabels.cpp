// Hall-folder digit mappings shared by the tool bar, the dialogs and the shelf locks.
#include "foundation/HallDigitLabels.h"

#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBUtilities.h"

#include <cstdio>

void mapHallDigits(KRImageLabelSprite* label, const char* pattern, int first) {
    if (!label || !pattern) return;
    for (int digit = 0; digit <= 9; ++digit) {
        // The label's map is keyed by one-character strings, hence the terminated pair.
        const char character[2] = {static_cast<char>('0' + digit), '\0'};
        char picture[64];
        // The pattern must take exactly one int. With `first` 1, '0' gets picture number 1 and '9'
        // gets number 10. A name longer than 63 characters would be cut.
        std::snprintf(picture, sizeof picture, pattern, digit + first);
        label->mapTextWithImageName(character, QBUtilities::getCakeHallPath(picture));
    }
}

KRImageLabelSprite* createHallDigitLabel(const char* pattern, int first) {
    KRImageLabelSprite* label = KRImageLabelSprite::node();
    if (!label) return nullptr;
    label->setFileType(KRImageLabelSpriteFileTypeImage);
    // Mapped before the label is handed out, because a layout only uses mappings that already
    // exist.
    mapHallDigits(label, pattern, first);
    return label;
}
