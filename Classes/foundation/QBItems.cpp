// QBItems: the pattern is filled by hand rather than handed to printf, so a pattern whose
// conversions do not match the arguments cannot read past them.
#include "foundation/QBItems.h"

#include <string>

namespace {
constexpr std::size_t kMaxNameLength = 99;  // the 100-byte buffer the names were made in
}

QBItems::QBItems(int first, int n, const std::string& p) : count(n), indexFirst(first), pattern(p) {}

QBItems::QBItems(int first, int n, const std::string& p, const std::string& a, const std::string& b)
    : count(n), indexFirst(first), pattern(p), prefixA(a), prefixB(b) {}

QBItems::QBItems(int first, int n, const std::string& p, int mFirst, int mLast)
    : count(n), indexFirst(first), pattern(p), middleFirst(mFirst), middleLast(mLast) {}

QBItems::QBItems(int first, int n, const std::string& p, const std::string& a, const std::string& b,
                 int mFirst, int mLast)
    : count(n), indexFirst(first), pattern(p), prefixA(a), prefixB(b), middleFirst(mFirst), middleLast(mLast) {}

bool QBItems::isMiddleIndexable() const { return middleFirst >= 0 && middleLast > 0 && middleFirst < middleLast; }

std::string QBItems::getFileName(int index, bool secondVariant) const {
    const int numbers[] = {index};
    return fill(secondVariant, numbers, 1);
}

std::string QBItems::getFileName(int index, int subIndex, bool secondVariant) const {
    const int numbers[] = {index, subIndex};
    return fill(secondVariant, numbers, 2);
}

std::string QBItems::fill(bool secondVariant, const int* numbers, int numberCount) const {
    const std::string& prefix = secondVariant ? prefixB : prefixA;
    std::string name;
    int used = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && next == 's') {
            name += prefix;
            ++i;
        } else if (c == '%' && next == 'd') {
            name += std::to_string(used < numberCount ? numbers[used] : 0);
            ++used;
            ++i;
        } else if (c == '%' && next == '%') {
            name += '%';
            ++i;
        } else {
            name += c;
        }
    }
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}
