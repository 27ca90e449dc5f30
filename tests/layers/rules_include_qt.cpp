// The rules of the game are plain C++: no part of Qt is within their reach.
#include <QString>

int rulesUseQt() {
    return static_cast<int>(QString().size());
}
