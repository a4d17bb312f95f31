// A numbered family of picture names: how many, the first index, a name pattern, two
// optional prefixes (one per variant) and an optional middle index range. Part of the
// support kit; no screen of the game uses it.
#pragma once

#include <string>

class QBItems {
public:
    QBItems(int indexFirst, int count, const std::string& pattern);
    QBItems(int indexFirst, int count, const std::string& pattern, const std::string& prefixA,
            const std::string& prefixB);
    QBItems(int indexFirst, int count, const std::string& pattern, int middleFirst, int middleLast);
    QBItems(int indexFirst, int count, const std::string& pattern, const std::string& prefixA,
            const std::string& prefixB, int middleFirst, int middleLast);
    QBItems(const QBItems& other) = default;

    int getCount() const { return count; }
    int getIndexFirst() const { return indexFirst; }
    int getIndexLast() const { return indexFirst + count - 1; }
    int getMiddleIndexFirst() const { return middleFirst; }
    int getMiddleIndexLast() const { return middleLast; }
    // The middle range is set: first >= 0, last > 0 and first < last.
    bool isMiddleIndexable() const;

    // The pattern filled in order: "%s" with the variant's prefix (A, or B when
    // `secondVariant`; empty when not given), "%d" with the index, then with `subIndex`.
    // At most 99 characters, as the names always were. Only "%s", "%d" and "%%" are
    // conversions; any other "%" stays as it is, so no pattern can read what was not given.
    std::string getFileName(int index, bool secondVariant = false) const;
    std::string getFileName(int index, int subIndex, bool secondVariant) const;

private:
    std::string fill(bool secondVariant, const int* numbers, int numberCount) const;

    int count;
    int indexFirst;
    std::string pattern;
    std::string prefixA;
    std::string prefixB;
    int middleFirst = -1;
    int middleLast = -1;
};
