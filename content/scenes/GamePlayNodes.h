#pragma once
// The names of the nodes of "GamePlayScene" that the builders make and that
// tests and tools look up or tap: each name is written here once, and every
// path is made from them. Paths are from the scene's roots, as
// Engine::Find reads them.
#include <string>

#include "data/Const.h"
#include "investigation/CasePanels.h"

namespace play_nodes {

// ---- roots ----
inline const std::string kGameCanvas = "GameCanvas";      // the picture
inline const std::string kUICanvas = "UICanvas";          // the interface over it
inline const std::string kEffectCanvas = "EffectCanvas";  // a right verdict's stamp
inline const std::string kCoverCanvas = "CoverCanvas";    // the fade covers
inline const std::string kTutorialGuide = "TutorialGuide";

// ---- the picture (GameCanvas) ----
inline const std::string kPicture = kGameCanvas + "/Picture";  // the view: scrolls, zooms, takes taps
inline const std::string kGrid = kPicture + "/Grid";
inline const std::string kPicture1 = kGrid + "/Main1";
inline const std::string kPicture2 = kGrid + "/Main2";
inline const std::string kMiss = kPicture1 + "/Miss";             // "nothing here" (made on the first miss)
inline const std::string kItemFinger = kPicture1 + "/Marks/Finger";  // case 1's hand on its first item
inline const std::string kUIOn = kGameCanvas + "/UIOn";           // back from the picture alone
inline const std::string kScrollCue = kPicture + "/ScrollCue";    // "the picture goes on below", until a drag

/// The group of tap areas of `stage` on picture 1, or the holder of those
/// on picture 2 (its areas sit under "Areas").
inline std::string TapAreas(int picture, int stage) {
    return (picture == 2 ? kPicture2 : kPicture1) + "/TapAreas/Stage" + Const::TwoDigits(stage);
}
/// The area of item `item` (0 to 3) of `stage` on picture 1.
inline std::string TapArea(int stage, int item) { return TapAreas(1, stage) + "/Item" + Const::TwoDigits(item); }

// ---- the top bar ----
inline const std::string kTopBar = kUICanvas + "/TopBar";
inline const std::string kFileLabel = kTopBar + "/File";  // "FILE.01"
inline const std::string kTitle = kTopBar + "/Title";
inline const std::string kMenuButton = kTopBar + "/Menu";
inline const std::string kUIOff = kTopBar + "/UIOff";     // the picture alone
inline const std::string kToPicture1 = kTopBar + "/ToPicture1";
inline const std::string kToPicture2 = kTopBar + "/ToPicture2";

// ---- the evidence bar ----
inline const std::string kItemBar = kUICanvas + "/ItemBar";
inline const std::string kItemCount = kItemBar + "/Count";    // "2/4"
inline const std::string kYougishaButton = kItemBar + "/Yougisha";
inline const std::string kSuiriButton = kItemBar + "/Suiri";
/// Evidence slot `slot`, 1 to 4.
inline std::string Slot(int slot) { return kItemBar + "/Slot" + std::to_string(slot); }

// ---- the menu ----
inline const std::string kMenu = kUICanvas + "/Menu";
inline const std::string kMenuToStageSelect = kMenu + "/Card/StageSelect";
inline const std::string kMenuClose = kMenu + "/Card/Close";

// ---- case 1's tutorial ----
inline const std::string kTutorial = kUICanvas + "/Tutorial";
inline const std::string kTutorialTip = kTutorial + "/Tip";
inline const std::string kTutorialDialog = kUICanvas + "/TutorialDialog";
inline const std::string kTutorialBegin = kTutorialDialog + "/Card/Begin";
inline const std::string kTutorialBeginFinger = kTutorialBegin + "/Finger";

// ---- the panels, the dialog and the toast ----
inline const std::string kPanels = kUICanvas + "/UIParts";
/// The parent of `panel`, which holds it once the case has loaded.
inline std::string PanelBase(CasePanel panel) { return kPanels + "/" + CasePanelName(panel) + "Base"; }
/// The panel itself (its root object).
inline std::string Panel(CasePanel panel) { return PanelBase(panel) + "/" + CasePanelName(panel); }
inline const std::string kDialog = kUICanvas + "/CheckDialog/Base";  // shown while the dialog is open
inline const std::string kDialogCard = kDialog + "/Card";
inline const std::string kDialogMessage = kDialogCard + "/Message";
inline const std::string kDialogYes = kDialogCard + "/Yes";
inline const std::string kDialogNo = kDialogCard + "/No";
inline const std::string kToastPill = kUICanvas + "/Toast/Pill";

// ---- the covers ----
inline const std::string kCover = kCoverCanvas + "/Cover";    // the quick fade
inline const std::string kCover2 = kCoverCanvas + "/Cover2";  // the verdict's slow fade
inline const std::string kSuspense = kCover2 + "/Suspense";

}  // namespace play_nodes
