#include "investigation/YougishaView.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

namespace {
bool IsExtended(int stage) { return stage == 10 || stage == 20 || stage == 30 || stage == 40; }
void SetShown(const engine::ObjectRef& ref, bool on) {
    if (auto* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void YougishaView::SetData(const std::vector<YougishaData>& yougishas) {
    y_datas = yougishas;
    if (!isLoading) {
        const int stage = GameManager::StageNumber();
        const bool extended = IsExtended(stage);
        SetShown(view02, extended);
        SetShown(view01, !extended);
        auto& pics = extended ? yougi2 : yougi;
        auto& btns = extended ? yougiBtns2 : yougiBtns;
        auto& names = extended ? youginames2 : youginames;
        for (size_t i = 0; i < yougishas.size(); ++i) {
            if (i < btns.size())
                if (auto* b = btns[i].Get()) b->color = white;
            std::string path = "Quest/Chara/C" + Const::TwoDigits(stage) + "_" + Const::TwoDigits(static_cast<int>(i) + 1);
            engine::Log::Debug("name:" + path);
            if (i < pics.size())
                if (auto* p = pics[i].Get()) {
                    p->sprite = {};
                    p->sprite = Util::getItemSprite(path);
                }
            if (i < names.size())
                if (auto* n = names[i].Get()) n->SetText(yougishas[i].name);
        }
        SetShown(infoBtn, false);
        isLoading = true;
    }
    Status(true);
}

void YougishaView::SelectKouho(int32_t id) {
    PlayTap();
    select_kouho = id;
    ShowYougiInfo();
}

void YougishaView::ShowYougiInfo() {
    size_t i = static_cast<size_t>(select_kouho - 1);
    if (select_kouho < 1 || i >= y_datas.size()) return;
    if (auto* d = detail.Get()) d->SetData(y_datas[i], select_kouho, true);
}

void YougishaView::SelectHint() {
    PlayTap();
    Select.Raise(2);
}

void YougishaView::Status(bool isshow) { GetObject().SetActive(isshow); }
