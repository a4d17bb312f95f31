// The scene that ends most recipe lines: the finished cake on show, eaten bite by bite (each
// tap erases a mouth-shaped piece from a picture of it), drawn on in the drawing scene, saved
// to the album or mailed as a screenshot; Done returns to the hall with the cake's choices
// reset. Three factories take over the decorate scene's nodes.
#pragma once

#include "draw/DrawScene.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Geometry.h"
#include "foundation/QBIAPScene.h"

namespace engine {
class Array;
class Layer;
class MenuItemImage;
class Node;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

class KRMessageSprite;

class DisplayScene : public QBIAPScene, public PimradDraw::DrawSceneDelegate {
public:
    static constexpr int kCupTag = 1023;
    static constexpr int kSpoonTag = 1024;

    // The batter lines: the caller's background, the cake node, the texture holding what can
    // be eaten, and an extra node (each but the background may be null).
    static engine::Scene* scene(engine::Node* background, engine::Node* cake, engine::RenderTexture* texture,
                                engine::Node* extra);
    // The frozen yogurt: the cup, the spoon, and the decorations drawn into the eating texture.
    static engine::Scene* yor_scene(engine::Sprite* cup, engine::Sprite* spoon, engine::Sprite* decorations);
    // The chocolate: the first sprite kept whole, the second and the decorations eaten.
    static engine::Scene* chor_scene(engine::Sprite* first, engine::Sprite* second, engine::Sprite* decorations);
    static DisplayScene* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // A tap bites (in the frozen yogurt only inside the cup's rectangle).
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // The drawing scene's side.
    engine::Node* backgroundNode(engine::Layer* drawLayer) override;
    engine::Node* coverDoodleNode(engine::Layer* drawLayer) override;
    void didDoodleFinish(engine::Node* node, engine::Node* doodle) override;

    // Button handlers.
    void clickDrawButton(engine::Ref* sender);
    void emailClickCallBack(engine::Ref* sender);
    void screenshotsClickCallBack(engine::Ref* sender);
    void doneMenuCallBack(engine::Ref* sender);
    void openZolqClick(engine::Ref* sender, unsigned int controlEvent);
    void replayClickCallBack(engine::Ref* sender);
    // Nothing calls these: a share button placed beside Mail but in no menu, and the
    // home-screen shortcut request.
    void facebookClickCallBack(engine::Ref*) {}
    void addToScreen();
    engine::MenuItemImage* getFacebookItem() const { return facebookItem.get(); }

    engine::Node* getBackdrop() const { return backdrop; }
    engine::Layer* getContentLayer() const { return contentLayer.get(); }
    engine::Layer* getControlLayer() const { return controlLayer.get(); }
    engine::Layer* getDoneLayer() const { return doneLayer.get(); }
    engine::Node* getContentNode() const { return contentNode.get(); }
    engine::Node* getDoodleNode() const { return doodleNode.get(); }
    engine::RenderTexture* getEatTexture() const { return eatTexture; }
    KRMessageSprite* getEatHint() const { return eatHint; }
    engine::MenuItemImage* getSaveItem() const { return saveItem; }
    engine::MenuItemImage* getMailItem() const { return mailItem; }
    engine::MenuItemImage* getDoneItem() const { return doneItem; }
    engine::MenuItemImage* getDrawItem() const { return drawItem; }

protected:
    // What a look-alike display scene changes of the building: the analytics name, the table
    // (and the frozen yogurt's stand), the eating hint, and whether the scene makes its own
    // eating texture.
    virtual const char* analyticsEvent() const { return "DisplayScene"; }
    virtual void addStandAndTable();
    virtual void addEatHint();
    virtual bool makesOwnEatTexture() const { return true; }
    // Where the scene's own eating texture lies in contentNode.
    virtual int eatTextureZ() const { return 6; }
    // The promotion badge's radius for the size of the button's picture.
    virtual float portalBadgeRadius(engine::Size picture) const { return 0.4f * picture.width; }

    // The display layer first (z 0), then contentLayer with contentNode (z 1).
    static engine::Scene* beginScene(DisplayScene* layer, engine::Node* backdropNode, bool backdropInLayer);
    // doneLayer and controlLayer at z 3, starLayer at z 11.
    void addHeadUpLayers(engine::Scene* scene);
    // The batter lines' hand-over: the cake (z 1), the texture that is eaten, centred (z 5),
    // and the extra node (z 5) into contentNode, then the head-up layers.
    void takeOverCake(engine::Scene* scene, engine::Node* cake, engine::RenderTexture* texture, engine::Node* extra);
    // Takes `node` from its old parent into `parent` (null does nothing).
    static void adopt(engine::Node* node, engine::Node* parent, int z, int tag = -1);
    // A mouth-shaped piece (at `scale`) erased from eatTexture at `at`, in contentNode's space.
    void biteAt(engine::Point at, float scale);
    // The crumbs of a bite at `at` in contentNode at `z`; they remove themselves.
    void crumbsAt(engine::Point at, int z);

    engine::Node* backdrop = nullptr;  // owned by its parent
    engine::RefPtr<engine::Layer> contentLayer;
    engine::RefPtr<engine::Layer> doneLayer;
    engine::RefPtr<engine::Layer> starLayer;
    engine::RefPtr<engine::Layer> controlLayer;
    engine::MenuItemImage* homeItem = nullptr;  // owned by their menus
    engine::MenuItemImage* saveItem = nullptr;
    engine::MenuItemImage* mailItem = nullptr;
    engine::MenuItemImage* doneItem = nullptr;
    engine::MenuItemImage* drawItem = nullptr;
    // In no menu, so held here.
    engine::RefPtr<engine::MenuItemImage> facebookItem;
    engine::RenderTexture* eatTexture = nullptr;  // owned by contentNode
    engine::RefPtr<engine::Node> contentNode;
    // The last doodle, one reference kept here; an empty node until a drawing comes back.
    engine::RefPtr<engine::Node> doodleNode;
    engine::Size layoutSize;
    KRMessageSprite* eatHint = nullptr;  // owned by its layer

private:
    engine::Array* screenNodes() const;
    void showStarAnimation();
    void addStar();
    void starFinished(engine::Node* star);

    bool firstEntry = true;
    bool yogurtMode = false;
    bool leaving = false;
};
