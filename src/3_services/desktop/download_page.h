#pragma once

namespace quorndel::desktop {

class LinkOpener;

// The page where players find the newest version of the game.
inline constexpr char kDownloadPage[] = "http://www.example.org/wysoft/showwysoft.asp?id=13";

void openDownloadPage(LinkOpener& links);

} // namespace quorndel::desktop
