/*
 * Holds the parts of the category tab bar. The presenter fills a tab's view from its model, and a
 * tap travels back through OnButtonClick to the model's OnSelected. The adapter joins the model,
 * view and presenter types into a list.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"

namespace veyra {

struct TopButtonItemModel {
    int Index = 0;
    // Each tab has its own copy of the chosen position: with 1 here, the tab whose Index is 1
    // shows btnChoose and the others btnNormal.
    int SelectedIndex = 0;
    std::string Title;
    std::shared_ptr<engine::Sprite> Icon;
    engine::Callback<std::shared_ptr<TopButtonItemModel>> OnSelected;
};

class TopButtonBarItemView final : public kivo::TViewComponent {
public:
    /// The tab's two looks.
    engine::Handle<engine::Button> btnChoose;
    engine::Handle<engine::Button> btnNormal;
    /// Both are optional.
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtTittle;
    engine::Callback<> OnButtonClick;

private:
    void OnCreate() override;

    DESCRIBE(TopButtonBarItemView, (kivo::TViewComponent), btnChoose, btnNormal, imgIcon, txtTittle)
};

class TopButtonPresenter final : public kivo::BaseUIItemPresenter<TopButtonBarItemView, TopButtonItemModel> {
public:
    explicit TopButtonPresenter(kivo::IGameAssets& gameAssets) : BaseUIItemPresenter(gameAssets) {}

    void BindData(std::shared_ptr<TopButtonItemModel> tab) override;

    DESCRIBE(TopButtonPresenter, (BaseUIItemPresenter))
};

class TopButtonBarAdapter final
    : public kivo::BasicListAdapter<TopButtonItemModel, TopButtonBarItemView, TopButtonPresenter> {
    DESCRIBE(TopButtonBarAdapter, (BasicListAdapter))
};

}  // namespace veyra
