// MiniGameImageLabelSprite: the character map and the row layout.
#include "minigames/MiniGameImageLabelSprite.h"

#include "engine/base/String.h"
#include "engine/render/Sprite.h"
#include "minigames/MiniGameUtil.h"

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() { return engine::createObject<MiniGameImageLabelSprite>(); }

MiniGameImageLabelSprite::MiniGameImageLabelSprite()
    : imageMap(engine::Dictionary::create()), characterSprites(engine::Array::create()) {}

void MiniGameImageLabelSprite::mapTextWithImageName(const char* key, const char* imageName) {
    if (!key || !imageName) return;
    imageMap->setObject(engine::String::create(imageName), key);
}

void MiniGameImageLabelSprite::mapDigits(const char* prefix) {
    char key[2] = {0, 0};
    for (int d = 0; d <= 9; ++d) {
        key[0] = static_cast<char>('0' + d);
        const std::string file = std::string(prefix) + key + ".png";
        mapTextWithImageName(key, MiniGameUtil::getUICommonPath(file.c_str()));
    }
}

void MiniGameImageLabelSprite::setTextWithSpace(const char* text, float spacing,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    characterSprites->removeAllObjects();
    removeAllChildrenWithCleanup(true);

    float total = 0;
    for (const char* c = text ? text : ""; *c; ++c) {
        engine::String* name = imageMap->stringForKey(std::string(1, *c));
        if (!name) continue;
        engine::Sprite* sprite = fileType == MiniGameImageLabelSpriteFileTypeImage
                                     ? engine::Sprite::create(name->str())
                                     : engine::Sprite::createWithSpriteFrameName(name->str());
        if (!sprite) continue;
        characterSprites->addObject(sprite);
        total += spacing + sprite->getContentSize().width;
    }

    Node::setAnchorPoint(engine::Point(0, 0));
    float offset = 0;
    if (alignment == MiniGameImageLabelSpriteTextAlignmentCenter)
        offset = -total * 0.5f;
    else if (alignment != MiniGameImageLabelSpriteTextAlignmentLeft)
        offset = -total;

    // Every digit set has pictures of one width, so i x (spacing + width) is a plain row.
    const std::size_t count = characterSprites->count();
    for (std::size_t i = 0; i < count; ++i) {
        auto* sprite = static_cast<engine::Sprite*>(characterSprites->objectAtIndex(i));
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(static_cast<float>(i) * (spacing + sprite->getContentSize().width) + offset, 0);
        addChild(sprite);
    }
}
