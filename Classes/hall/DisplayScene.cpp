// DisplayScene: the taken-over cake, bites, the drawing round trip, save, mail and Done.
#include "hall/DisplayScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlEvents.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/QBZolqSprite.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/CH_CakeHallScene.h"

#include <string>

namespace {

// Shows a finished dessert, lets the player bite pieces out of it, and offers drawing, saving,
// mailing and leaving. init builds the layers and buttons; a factory then calls beginScene, moves
// the caller's nodes into contentNode and lays the head-up layers on top. Touches erase pixels
// from eatTexture. The doodle lies over contentNode within contentLayer, and that layer with the
// backdrop makes up the saved picture. For drawing, contentNode is lent out with the backdrop
// inside, and didDoodleFinish takes both back.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }
constexpr float W = 320;
constexpr float H = 480;

engine::MenuItemImage* imageItem(const char* normal, const char* pressed, engine::Ref* target,
                                 engine::SelMenuHandler selector) {
    return engine::MenuItemImage::create(ui(normal), ui(pressed), target, selector);
}

// A null node counts as 0 by 0, so layout sums need no test of their own.
engine::Size sizeOf(const engine::Node* node) { return node ? node->getContentSize() : engine::Size(); }

// A sprite that clears the texture it is drawn into where its picture is opaque.
engine::Sprite* mouth(float scale) {
    engine::Sprite* sprite = engine::Sprite::create(ui("mouth.png"));
    if (!sprite) return nullptr;
    // The result is the texture times (1 - the picture's alpha): alpha 1 erases a pixel, 0 leaves
    // it, and 0.5 keeps half of it. The mouth's own colour adds nothing.
    sprite->setBlendFunc(engine::BlendFunc{engine::kBlendZero, engine::kBlendOneMinusSrcAlpha});
    sprite->setScale(scale);
    return sprite;
}

}  // namespace

// --- factories ------------------------------------------------------------------------

void DisplayScene::adopt(engine::Node* node, engine::Node* parent, int z, int tag) {
    // With either one null nothing happens: the node stays with the parent it has.
    if (!node || !parent) return;
    // The old parent may be the node's only owner, so this reference carries it over until the new
    // parent holds it.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParent();
    parent->addChild(node, z, tag);
}

engine::Scene* DisplayScene::beginScene(DisplayScene* layer, engine::Node* backdropNode, bool backdropInLayer) {
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    // Inside the layer, the backdrop takes on the layer's scale. Outside it, the backdrop is a
    // sibling and is added first, since equal z values draw in the order of adding.
    if (backdropInLayer) {
        scene->addChild(layer, 0);
        adopt(backdropNode, layer, 0);
    } else {
        if (backdropNode) scene->addChild(backdropNode, 0);
        scene->addChild(layer, 0);
    }
    // backgroundNode, didDoodleFinish and screenNodes all read this, so a new factory should come
    // through here too.
    layer->backdrop = backdropNode;
    scene->addChild(layer->contentLayer.get(), 0);
    layer->contentLayer->addChild(layer->contentNode.get(), 1);
    return scene;
}

void DisplayScene::addHeadUpLayers(engine::Scene* scene) {
    // All three lie above contentLayer at z 0, and the stars at 11 are drawn over the buttons as
    // well.
    scene->addChild(doneLayer.get(), 3);
    scene->addChild(controlLayer.get(), 3);
    scene->addChild(starLayer.get(), 11);
}

engine::Scene* DisplayScene::scene(engine::Node* background, engine::Node* cake, engine::RenderTexture* texture,
                                   engine::Node* extra) {
    DisplayScene* layer = create();
    // beginScene tests the layer itself, so a null from create() ends in the return below, before
    // any of the caller's nodes has moved.
    engine::Scene* scene = beginScene(layer, background, true);
    if (!scene) return nullptr;
    layer->takeOverCake(scene, cake, texture, extra);
    return scene;
}

void DisplayScene::takeOverCake(engine::Scene* scene, engine::Node* cake, engine::RenderTexture* texture,
                                engine::Node* extra) {
    engine::Node* content = contentNode.get();
    adopt(cake, content, 1);
    if (texture) {
        texture->setPosition(W / 2, H / 2);
        adopt(texture, content, 5);
        // biteAt erases from this member, so the texture handed in is the part that can be eaten;
        // cake and extra are separate nodes and stay whole.
        eatTexture = texture;
    }
    adopt(extra, content, 5);
    addHeadUpLayers(scene);
}

engine::Scene* DisplayScene::yor_scene(engine::Sprite* cup, engine::Sprite* spoon, engine::Sprite* decorations) {
    DisplayScene* layer = create();
    QBBgLayer* backdrop = QBBgLayer::layerWithFile(ui("bj_bj_1.jpg"));
    // Checked before anything is adopted, so on failure the caller's sprites stay where they are.
    if (!layer || !backdrop) return nullptr;
    // Read by ccTouchesBegan, which then accepts bites only over the bowl and sends the spoon to
    // them.
    layer->yogurtMode = true;
    engine::Scene* scene = beginScene(layer, backdrop, false);
    if (!scene) return nullptr;
    engine::Node* content = layer->contentNode.get();
    if (cup) {
        adopt(cup, content, 8, kCupTag);
        cup->setPosition(W / 2, 0.05f * H);
    }
    adopt(spoon, content, 3, kSpoonTag);
    // The decorations are painted into the texture and not added as a node, which turns them into
    // pixels that bites can erase. The cup and the spoon remain nodes and cannot be bitten.
    // Without a texture the decorations do not appear.
    if (layer->eatTexture) {
        layer->eatTexture->begin();
        engine::RenderTexture::visitNode(decorations);
        layer->eatTexture->end();
    }
    layer->addHeadUpLayers(scene);
    return scene;
}

engine::Scene* DisplayScene::chor_scene(engine::Sprite* first, engine::Sprite* second, engine::Sprite* decorations) {
    DisplayScene* layer = create();
    QBBgLayer* backdrop = QBBgLayer::layerWithFile(ui("bjt_bjt_3.jpg"));
    if (!layer || !backdrop) return nullptr;
    engine::Scene* scene = beginScene(layer, backdrop, false);
    if (!scene) return nullptr;
    adopt(first, layer->contentNode.get(), 3);
    // Painted in this order, decorations end up over second, and one bite cuts through both. The
    // sprite first stays a node behind the texture's contents and is not erased.
    if (layer->eatTexture) {
        layer->eatTexture->begin();
        engine::RenderTexture::visitNode(second);
        engine::RenderTexture::visitNode(decorations);
        layer->eatTexture->end();
    }
    layer->addHeadUpLayers(scene);
    return scene;
}

DisplayScene* DisplayScene::create() { return engine::createObject<DisplayScene>(); }

// --- building -------------------------------------------------------------------------

bool DisplayScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::showAD(false);
    WVAD::logFlurryEvent(analyticsEvent());
    layoutSize = kSizeDevice;

    contentLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    doneLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    starLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    controlLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    contentNode = engine::RefPtr<engine::Node>(engine::Node::create());
    if (!contentLayer || !doneLayer || !starLayer || !controlLayer || !contentNode) return false;
    contentNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    contentNode->setContentSize(layoutSize);
    // With a centred anchor and a size of 320 x 480, this position makes the node cover (0, 0) to
    // (320, 480) exactly, so its inner coordinates match those of contentLayer. didDoodleFinish
    // restores the same position.
    contentNode->setPosition(W / 2, H / 2);

    addStandAndTable();

    QBUtilities::scaleLayerToRightbottom(this, layoutSize);
    QBUtilities::scaleLayerToRightbottom(contentLayer.get(), layoutSize);
    QBUtilities::scaleLayerToRightbottom(doneLayer.get(), layoutSize);
    QBUtilities::scaleLayerToLeftTop(starLayer.get(), layoutSize);
    QBUtilities::scaleLayerToLeftTop(controlLayer.get(), layoutSize);

    mailItem = imageItem("ui_mail_1.png", "ui_mail_2.png", this, engine::menuSelector(&DisplayScene::emailClickCallBack));
    homeItem = imageItem("ui_home_1.png", "ui_home_2.png", this, engine::menuSelector(&DisplayScene::replayClickCallBack));
    saveItem = imageItem("ui_save_1.png", "ui_save_2.png", this,
                         engine::menuSelector(&DisplayScene::screenshotsClickCallBack));
    doneItem = imageItem("ui_done1.png", "ui_done2.png", this, engine::menuSelector(&DisplayScene::doneMenuCallBack));
    // These four are required; the share and draw buttons may be missing without making init fail.
    if (!mailItem || !homeItem || !saveItem || !doneItem) return false;
    const engine::Size save = sizeOf(saveItem), mail = sizeOf(mailItem), home = sizeOf(homeItem);
    // The top row is counted from the right in steps of the save button's width. With pictures 60
    // wide the centres are save 290, mail 230 and share 170.
    mailItem->setPosition(W - save.width - mail.width / 2, H - mail.height / 2);
    homeItem->setPosition(home.width / 2, H - home.height / 2);
    homeItem->setVisible(false);
    saveItem->setPosition(W - save.width / 2, H - save.height / 2);
    // Held by a reference of its own because the menu below does not take it in; without that
    // nothing here would own it.
    facebookItem = engine::RefPtr<engine::MenuItemImage>(imageItem(
        "ui_facebook_1.png", "ui_facebook_2.png", this, engine::menuSelector(&DisplayScene::facebookClickCallBack)));
    if (facebookItem) {
        const engine::Size share = sizeOf(facebookItem.get());
        facebookItem->setPosition(W - 2 * save.width - share.width / 2, H - share.height / 2);
    }
    engine::Menu* controls = engine::Menu::create(mailItem, homeItem, saveItem);
    controls->setPosition(0, 0);
    controlLayer->addChild(controls);
    // The centre is 0.3 of the height above the bottom edge, so a button 100 high has its lowest
    // 20 points below the design area.
    doneItem->setPosition(W / 2, 0.3f * sizeOf(doneItem).height);
    engine::Menu* done = engine::Menu::createWithItem(doneItem);
    done->setPosition(0, 0);
    doneLayer->addChild(done);

    doodleNode = engine::RefPtr<engine::Node>(engine::Node::create());
    // Above contentNode, so the doodle covers the cake, and inside contentLayer, so it is part of
    // saved pictures. A new doodle gets the same z in didDoodleFinish.
    contentLayer->addChild(doodleNode.get(), 100);

    addEatHint();

    // Without a texture from here, eating depends on one passed to takeOverCake: while there is
    // none, biteAt returns without doing anything.
    if (makesOwnEatTexture()) {
        eatTexture = engine::RenderTexture::create(static_cast<int>(W), static_cast<int>(H));
        if (!eatTexture) return false;
        eatTexture->setPosition(W / 2, H / 2);
        contentNode->addChild(eatTexture, eatTextureZ());
    }

    setTouchEnabled(true);

    drawItem = imageItem("ui_draw_button1.png", "ui_draw_button2.png", this,
                         engine::menuSelector(&DisplayScene::clickDrawButton));
    if (drawItem) {
        const engine::Point corner(sizeOf(drawItem).width / 2, H - sizeOf(drawItem).height / 2);
        if (engine::Sprite* ring = engine::Sprite::create(ui("ui_draw_button_bg.png"))) {
            ring->setPosition(corner);
            ring->setColor(engine::Color3B{241, 158, 194});
            ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
            controlLayer->addChild(ring);
        }
        engine::Menu* drawMenu = engine::Menu::createWithItem(drawItem);
        // The menu itself is placed at the corner point and the item at the menu's origin, so the
        // button shares its centre with the turning ring.
        drawMenu->setPosition(corner);
        drawItem->setPosition(0, 0);
        controlLayer->addChild(drawMenu);
    }

    showStarAnimation();

    engine::Scale9Sprite* portal = engine::Scale9Sprite::create(ui("ui_start.png"));
    if (engine::ControlButton* button = portal ? engine::ControlButton::create(portal) : nullptr) {
        if (engine::Scale9Sprite* pressed = engine::Scale9Sprite::create(ui("ui_start1.png")))
            button->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
        const engine::Size picture = portal->getContentSize();
        button->setPreferredSize(picture);
        button->setZoomOnTouchDown(false);
        button->addTargetWithActionForControlEvents(this, engine::controlSelector(&DisplayScene::openZolqClick),
                                                    engine::kControlEventTouchUpInside);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(W - picture.width / 2, 0.78f * H);
        controlLayer->addChild(button, 1);
        if (QBZolqSprite* badge = QBZolqSprite::create(0, portalBadgeRadius(picture), 1.4f)) {
            badge->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(badge);
        }
        // Invisible at scale 0 for the first second, then full size at 1.2 s and down to 0.8 at
        // 1.4 s, where it stays.
        button->setScale(0);
        button->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::ScaleTo::create(0.2f, 1),
                                                   engine::ScaleTo::create(0.2f, 0.8f), engine::DelayTime::create(0.5f)));
    }

    firstEntry = true;
    return true;
}

void DisplayScene::addStandAndTable() {
    // Read while init runs, so the shared service must hold the right cake type before a display
    // scene is created.
    const int cakeType = GameSharedService::getGameInstance()->cakeType;
    if (cakeType == 7) {
        if (engine::Sprite* stand = engine::Sprite::create(QBUtilities::getYoghourtPath("zl_zb_zb_31.png"))) {
            stand->setAnchorPoint(engine::Point(0.5f, 0));
            // 24 points above the bottom on a height of 480, the same point yor_scene gives the
            // cup.
            stand->setPosition(W / 2, 0.05f * H);
            contentNode->addChild(stand, 2);
        }
    }
    if (engine::Sprite* table = engine::Sprite::create(ui("bj_bj_4.png"))) {
        table->setAnchorPoint(engine::Point(0.5f, 0));
        table->setPosition(W / 2, 0);
        // The table is still created for these types and only hidden, so contentNode has the same
        // child in either case.
        const bool noTable = cakeType == 1 || cakeType == 4 || (cakeType >= 12 && cakeType <= 15);
        table->setVisible(!noTable);
        contentNode->addChild(table, 1);
    }
}

void DisplayScene::addEatHint() {
    eatHint = KRMessageSprite::spriteWithImageAndText(ui("ui_srk.png"), "click_to_eat");
    if (eatHint) {
        eatHint->setAnchorPoint(engine::Point(0.5f, 0.2f));
        eatHint->setPosition(W / 2, 0.55f * H);
        // In the control layer and not in the content, so the hint does not get into saved or
        // mailed pictures.
        controlLayer->addChild(eatHint, 10);
    }
}

void DisplayScene::onEnterTransitionDidFinish() {
    // Set by init, so the first entry only clears the flag and leaves the hint showing.
    if (firstEntry) {
        firstEntry = false;
    } else if (eatHint) {
        eatHint->setVisible(false);  // back from the drawing scene
    }
    QBIAPScene::onEnterTransitionDidFinish();
}

// --- stars ----------------------------------------------------------------------------

void DisplayScene::showStarAnimation() {
    // Each star starts its successor through starFinished, so these five calls keep five stars
    // going. A star whose picture cannot be loaded ends its chain.
    for (int i = 0; i < 5; ++i) addStar();
}

void DisplayScene::addStar() {
    engine::Sprite* star = engine::Sprite::create(ui("ui_gy.png"));
    if (!star) return;
    const float x = static_cast<float>(engine::Random::uniform01()) * W;
    const float y = static_cast<float>(engine::Random::uniform01()) * H;
    star->setPosition(x, y);
    star->setOpacity(0);
    star->setScale(0);
    // Drawn anew at each call, so a star's scaling and fading differ in length. A Spawn lasts as
    // long as its longer part: 0.3 s and 0.8 s make 0.8 s.
    auto seconds = [] { return static_cast<float>(engine::Random::uniform01()); };
    star->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(seconds(), 1), engine::FadeIn::create(seconds())),
        engine::DelayTime::create(0.1f),
        engine::Spawn::create(engine::ScaleTo::create(seconds(), 0), engine::FadeOut::create(seconds())),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&DisplayScene::starFinished))));
    starLayer->addChild(star);
}

void DisplayScene::starFinished(engine::Node* star) {
    star->removeFromParent();
    addStar();
}

// --- eating ---------------------------------------------------------------------------

void DisplayScene::ccTouchesBegan(const engine::TouchSet& touches) {
    // Any touch hides the hint, even one that misses the bowl in yogurt mode and so bites nothing.
    if (eatHint) eatHint->setVisible(false);
    const engine::Point at = QBUtilities::getLocationByTouchesInNode(touches, contentNode.get());
    float scale = 1;
    if (yogurtMode) {
        engine::Node* cup = contentNode->getChildByTag(kCupTag);
        if (!cup) return;
        const engine::Point c = cup->getPosition();
        // For a cup at (160, 24) the area runs from x 64 to 256 and from y 62.4 to 302.4. It is
        // worked out from the cup's position, so it follows if the cup is placed elsewhere.
        const engine::Rect bowl(c.x - 0.3f * W, c.y + 0.08f * H, 0.6f * W, 0.5f * H);
        if (!bowl.containsPoint(at)) return;
        engine::SoundEngine::getInstance()->playEffect("bite.mp3");
        if (engine::Node* spoon = contentNode->getChildByTag(kSpoonTag)) {
            // The jump to the touch takes 0.01 s, while the dip to 0.8 and back runs alongside it
            // for 0.1 s.
            spoon->runAction(engine::Spawn::create(
                engine::MoveTo::create(0.01f, at),
                engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.8f), engine::ScaleTo::create(0.05f, 1))));
        }
        scale = 1.2f;
    } else {
        engine::SoundEngine::getInstance()->playEffect("bite.mp3");
    }
    biteAt(at, scale);
    crumbsAt(at, 10);
}

void DisplayScene::biteAt(engine::Point at, float scale) {
    if (!eatTexture) return;
    // The mouth never gets a parent, so this local reference keeps it alive for the drawing and
    // lets it go afterwards.
    if (engine::RefPtr<engine::Sprite> bite{mouth(scale)}) {
        // The point is in contentNode's coordinates. The texture made by init is 320 x 480 and
        // centred in that node, so the same numbers name the same spot in the texture.
        bite->setPosition(at);
        eatTexture->begin();
        engine::RenderTexture::visitNode(bite.get());
        eatTexture->end();
    }
}

void DisplayScene::crumbsAt(engine::Point at, int z) {
    if (engine::ParticleSystem* crumbs = engine::ParticleSystem::create(ui("eat.plist"))) {
        // Every accepted touch adds a particle system, so finished ones have to remove themselves
        // or they would pile up in contentNode.
        crumbs->setAutoRemoveOnFinish(true);
        crumbs->setPosition(at);
        contentNode->addChild(crumbs, z);
    }
}

// --- the drawing round trip -------------------------------------------------------------

engine::Node* DisplayScene::backgroundNode(engine::Layer*) {
    // Moves the backdrop under everything else in contentNode, so that the one node returned
    // carries the whole picture. didDoodleFinish takes it out again.
    adopt(backdrop, contentNode.get(), -500);
    return contentNode.get();
}

engine::Node* DisplayScene::coverDoodleNode(engine::Layer*) { return doodleNode.get(); }

void DisplayScene::didDoodleFinish(engine::Node* node, engine::Node* doodle) {
    if (!node) return;
    // The node handed back becomes the content from now on: later touches are measured in it and
    // crumbs are added to it.
    contentNode = engine::RefPtr<engine::Node>(node);
    // The backdrop goes to the scene itself, where z -500 puts it behind the layers at 0. It
    // leaves the node before that is attached to contentLayer, so it is not drawn as part of the
    // content.
    if (backdrop && getParent()) adopt(backdrop, getParent(), -500);
    adopt(node, contentLayer.get(), 0);
    node->setPosition(W / 2, H / 2);
    if (doodle) {
        // The display scene keeps its own reference: the old doodle goes with it.
        doodleNode = engine::RefPtr<engine::Node>(doodle);
        adopt(doodle, contentLayer.get(), 100);
        doodle->setPosition(node->getPosition());
    }
}

void DisplayScene::clickDrawButton(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    // Pushed and not replaced, so this scene stays on the stack while the player draws. If no
    // drawing scene can be made, the display simply remains.
    if (engine::Scene* drawing = PimradDraw::DrawScene::scene(this)) engine::Director::getInstance()->pushScene(drawing);
    WVSpread::saveDrawEvent();
}

// --- save, mail, Done -----------------------------------------------------------------

engine::Array* DisplayScene::screenNodes() const {
    engine::Array* nodes = engine::Array::create();
    // Listed from back to front. The control, Done and star layers are left out, so buttons and
    // stars do not appear in the picture.
    if (backdrop) nodes->addObject(backdrop);
    nodes->addObject(contentLayer.get());
    return nodes;
}

void DisplayScene::screenshotsClickCallBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    // The name comes from a stored number and is "0.png" while that setting is absent.
    const std::string name =
        std::to_string(engine::SettingsStore::instance().getIntegerForKey("picture", 0)) + ".png";
    QBUtilities::saveScreenToFile(name.c_str(), screenNodes());
    QBUtilities::save(this);
}

void DisplayScene::emailClickCallBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    QBUtilities::saveScreenToFile("screen.png", screenNodes());
    QBUtilities::mail(this);
}

void DisplayScene::doneMenuCallBack(engine::Ref*) {
    // Later taps on Done end here, so the choices are reset and the scene is replaced only once.
    if (leaving) return;
    leaving = true;
    if (doneItem) doneItem->setEnabled(false);
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    // Cleared before the hall is built, so the hall's setup already finds the choices reset.
    GameSharedService::getGameInstance()->resetCakeChoices();
    if (engine::Scene* hall = CH_CakeHallScene::scene()) engine::Director::getInstance()->replaceScene(hall);
}

void DisplayScene::openZolqClick(engine::Ref*, unsigned int) { WVSpread::openZolqUrl(); }

void DisplayScene::addToScreen() { WVSpread::addToScreen(); }

void DisplayScene::replayClickCallBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    GameSharedService::getGameInstance()->resetCakeChoices();
}
