#include "investigation/SuiriView02.h"

#include <algorithm>
#include <string>

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "investigation/PanelSound.h"
#include "investigation/SuspectSlots.h"

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }
void SetShown(const engine::ObjectRef& ref, bool on) {
    if (auto* o = ref.Get()) o->SetActive(on);
}
CaseRules Rules() { return Const::GetCaseRules(GameManager::StageNumber()); }
}  // namespace

namespace {
void SetRule(SuiriView02& v, bool refused) {
    if (auto* t = v.rule_txt.Get()) {
        t->SetText(refused ? SuiriView02::kThirdRefused : v.rule_text);
        t->color = refused ? v.refuse_color : v.rule_color;
    }
}
void ShowCount(SuiriView02& v) {
    if (auto* t = v.count_txt.Get())
        t->SetText(std::to_string(v.select_kouhos.size()) + "/" + std::to_string(Rules().culprits));
}
}  // namespace

void SuiriView02::Awake() {
    const bool two = Rules().TwoCulprits();
    if (auto* t = heading_txt.Get()) t->SetText(two ? heading_two : heading_one);
    rule_text = two ? rule_two : rule_one;
    SetRule(*this, false);
    if (auto* c = count_txt.Get()) c->GetObject().SetActive(two);
}

void SuiriView02::SetData(const std::vector<YougishaData>& yougishas) {
    isKaijo = false;
    select_kouhos.clear();  // every opening starts with no culprit chosen
    ShowCount(*this);
    SetRule(*this, false);
    y_datas = yougishas;
    if (!isLoading) {
        suspect_slots::ShowAndFill(*this, yougishas, Rules().Extended());
        SetShown(nextBtn, false);
        isLoading = true;
    }
    if (Rules().TwoCulprits()) {
        // The list starts empty at every opening: the frames and the accuse
        // button say so too, or a framed pair would be accused as nobody.
        for (const auto& b : yougiBtns2)
            if (auto* img = b.Get()) img->color = white;
        SetShown(nextBtn, false);
    }
    Status(true);
}

void SuiriView02::SelectKouho(int32_t id) {
    if (id < 1 || static_cast<size_t>(id) > y_datas.size()) return;
    PlayTap();
    select_kouho_pre = id;
    if (Rules().TwoCulprits()) {
        isKaijo = Contains(select_kouhos, id);
        ShowYougiInfo(id, !isKaijo);
    } else {
        ShowYougiInfo(id, true);
    }
}

void SuiriView02::ShowYougiInfo(int32_t id, bool isKettei) {
    PlayTap();
    if (id < 1 || static_cast<size_t>(id) > y_datas.size()) return;
    if (auto* d = detail.Get()) d->SetData(y_datas[static_cast<size_t>(id - 1)], id, isKettei);
}

void SuiriView02::YougishaKettei() {
    const CaseRules rules = Rules();
    // A third culprit is refused, and the panel says why: a verdict with
    // three is always wrong, and each wrong verdict costs the player.
    if (rules.TwoCulprits() && !isKaijo && !Contains(select_kouhos, select_kouho_pre) &&
        select_kouhos.size() >= static_cast<size_t>(rules.culprits)) {
        PlayTap();
        SetRule(*this, true);
        return;
    }
    select_kouho = select_kouho_pre;
    PlayTap();
    if (rules.TwoCulprits()) {
        if (isKaijo) {
            std::erase(select_kouhos, select_kouho);
        } else if (!Contains(select_kouhos, select_kouho)) {
            // A suspect decided on twice (a double tap on the choose button)
            // stays in the list once, so a right pair cannot turn wrong.
            select_kouhos.push_back(select_kouho);
        }
        for (size_t k = 0; k < yougiBtns2.size(); ++k)
            if (auto* b = yougiBtns2[k].Get()) b->color = Contains(select_kouhos, static_cast<int32_t>(k) + 1) ? blue : white;
        ShowCount(*this);
        SetRule(*this, false);
    } else {
        auto& btns = rules.Extended() ? yougiBtns2 : yougiBtns;
        for (size_t k = 0; k < btns.size(); ++k)
            if (auto* b = btns[k].Get()) b->color = static_cast<int32_t>(k) + 1 == select_kouho ? blue : white;
    }
    SetShown(nextBtn, true);
}

void SuiriView02::SelectSuiri() {
    PlayTap();
    Select.Raise(kToVerdict);
}

void SuiriView02::SelectHint() {
    PlayTap();
    Select.Raise(kHint);
}

void SuiriView02::Status(bool isshow) { GetObject().SetActive(isshow); }
