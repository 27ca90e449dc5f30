#include "window_placement.h"

#include "placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <optional>

namespace quorndel::framework {
namespace {

int decorationOf(layout::WindowBorder border) {
    return border == layout::WindowBorder::FixedSingle ? 0 : 1;
}

int twipsToNearestPixel(float twips) {
    return static_cast<int>(std::lround(twips / static_cast<float>(layout::kTwipsPerPixel)));
}

// Where the rule puts a window of this outer size, frame and title bar included, on the screen.
std::optional<QPoint> placeByTheRule(QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect full = screen->geometry(); // the whole screen, not the work area
    const float perPixel = static_cast<float>(layout::kTwipsPerPixel);
    const ScreenPosition position = placementRule(static_cast<float>(full.width()) * perPixel,
                                                  static_cast<float>(full.height()) * perPixel,
                                                  static_cast<float>(outer.width()) * perPixel,
                                                  static_cast<float>(outer.height()) * perPixel);
    return QPoint(full.x() + twipsToNearestPixel(position.left),
                  full.y() + twipsToNearestPixel(position.top));
}

} // namespace

void WindowPlacement::placeOnLoad(QWidget& window, layout::WindowBorder border) {
    window.layout()->activate();
    window.adjustSize();
    const std::optional<QPoint> target =
        placeByTheRule(window.size().grownBy(frameMargins_[decorationOf(border)]));
    if (!target) {
        return;
    }
    placedOnLoad_[&window] = {.position = *target};
    window.move(*target);
}

void WindowPlacement::completePlacement(QWidget& window, layout::WindowBorder border) {
    const auto pending = placedOnLoad_.find(&window);
    if (pending == placedOnLoad_.end()) {
        return;
    }
    // Desktops differ in whether the frame or the window inside it goes where the game asked.
    const QPoint asked = pending->second.position;
    if (window.pos() != asked && window.geometry().topLeft() != asked) {
        placedOnLoad_.erase(pending); // moved by the player: it stays where it is
        return;
    }
    const bool framed = window.frameGeometry() != window.geometry();
    if (!framed && !window.isActiveWindow()) {
        return; // the frame may still come
    }
    learnFrameMargins(window, border);
    const std::optional<QPoint> target = placeByTheRule(window.frameGeometry().size());
    if (!target || window.frameGeometry().topLeft() == *target) {
        if (framed) {
            placedOnLoad_.erase(pending); // in its place, frame and all
        }
        return;
    }
    if (pending->second.corrections == kMostCorrections) {
        placedOnLoad_.erase(pending); // the desktop keeps it elsewhere: it has the last word
        return;
    }
    ++pending->second.corrections;
    pending->second.position = *target;
    window.move(*target); // may come straight back here with the window's new position
}

void WindowPlacement::learnFrameMargins(const QWidget& window, layout::WindowBorder border) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    frameMargins_[decorationOf(border)] =
        QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                 frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

} // namespace quorndel::framework
