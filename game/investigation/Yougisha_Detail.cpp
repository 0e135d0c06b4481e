/*
 * Fills one suspect's card and shows it. The texts come from the record, but the picture is found
 * by stage and suspect number, so the caller must pass a record and a number that belong together.
 */
#include "investigation/Yougisha_Detail.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void Yougisha_Detail::SetData(const YougishaData& yougisha, int32_t no, bool isK) {
    isKettei = isK;
    std::string path = "Quest/Chara/C" + Const::TwoDigits(GameManager::StageNumber()) + "_" + Const::TwoDigits(no);
    engine::Log::Debug("name:" + path);
    if (auto* i = y_img.Get()) {
        i->sprite = {};
        i->sprite = Util::getItemSprite(path);
    }
    if (auto* t = y_name.Get()) t->SetText(yougisha.name);
    if (auto* t = y_kankei.Get()) t->SetText(yougisha.kankei);
    if (auto* t = y_msg.Get()) t->SetText(yougisha.msg);
    Status(true);
    SetKetteiButton(isKettei);
}

void Yougisha_Detail::SetKetteiButton(bool kettei) {
    // With a single culprit there is nothing to take back, so the button keeps the text it already
    // has.
    if (!Const::GetCaseRules(GameManager::StageNumber()).TwoCulprits()) return;
    if (auto* t = y_kettei_button_txt.Get()) t->SetText(kettei ? "この人物を選ぶ" : "この人物を外す");
}

void Yougisha_Detail::Status(bool isshow) { GetObject().SetActive(isshow); }
