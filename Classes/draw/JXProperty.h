// One-line members with virtual accessors, as every class of the drawing module keeps
// its members. Each macro leaves the class in its public section.
#pragma once

#include "engine/base/RefPtr.h"

// A plain member: `Type get<Name>()` and `set<Name>(Type)`.
#define JX_PROPERTY(Type, member, Name)                      \
protected:                                                    \
    Type member{};                                            \
                                                              \
public:                                                       \
    virtual Type get##Name() const { return member; }         \
    virtual void set##Name(Type value) { member = value; }

// A member passed by constant reference (colours, strings, sizes).
#define JX_PROPERTY_BY_REF(Type, member, Name)                          \
protected:                                                               \
    Type member{};                                                       \
                                                                         \
public:                                                                  \
    virtual const Type& get##Name() const { return member; }             \
    virtual void set##Name(const Type& value) { member = value; }

// A retained member: the setter retains the new object and releases the old one.
#define JX_PROPERTY_RETAIN(Type, member, Name)                     \
protected:                                                          \
    engine::RefPtr<Type> member;                                    \
                                                                    \
public:                                                             \
    virtual Type* get##Name() const { return member.get(); }        \
    virtual void set##Name(Type* value) { member = value; }
