// Image-digit labels drawn with hall-folder pictures: digit d shows the picture that a
// printf pattern names for d + first (the sets run from 0 or from 1).
#pragma once

class KRImageLabelSprite;

// Maps '0' to '9' of the label to "UiHall/" + the pattern's picture; a null label is ignored.
void mapHallDigits(KRImageLabelSprite* label, const char* pattern, int first);
// A new auto-released label (picture files) with the digits mapped; null when the engine fails.
KRImageLabelSprite* createHallDigitLabel(const char* pattern, int first);
