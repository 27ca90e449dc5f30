#pragma once

#include "2_layouts/form1_ids.h"
#include "2_layouts/scene_ids.h"
#include "4_framework/form.h"

namespace quorndel::windows {

class GameWindows;

// The two maze scenes, Form7 (the green jungle) and Form8 (the red-blue room). They form a small
// gallery: each one's first button switches to the other. While a scene is shown, the main
// window's menu item that opens it is disabled.
class SceneForm : public framework::FormOf<layout::scene::Control> {
    Q_OBJECT
public:
    struct Scene {
        const layout::FormLayout& layout;
        layout::form1::MenuItem menuItem;      // the main window's item that opens this scene
        layout::form1::MenuItem otherMenuItem; // and the one that opens the other scene
    };

    SceneForm(GameWindows& game, const Scene& scene);

    // The other scene, which the first button switches to.
    void setOther(SceneForm& other) { other_ = &other; }

    void Form_Unload() override;
    void Command1_Click(); // next or previous scene
    void Command2_Click(); // close

protected:
    void connectHandlers() override;

private:
    void setMenuItemEnabled(layout::form1::MenuItem item, bool enabled);

    GameWindows& game_;
    Scene scene_;
    SceneForm* other_ = nullptr;
};

// The green jungle, opened by the menu item mGreen; its first button leads on to the red-blue room.
class Form7 : public SceneForm {
    Q_OBJECT
public:
    explicit Form7(GameWindows& game);
};

// The red-blue room, opened by mRedBlue; its first button leads back to the green jungle.
class Form8 : public SceneForm {
    Q_OBJECT
public:
    explicit Form8(GameWindows& game);
};

} // namespace quorndel::windows
