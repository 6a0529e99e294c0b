/*
 * Draws one category tab and passes a tap on either of its buttons to the tab's model.
 */
#include "template/collection/category_tab.h"

namespace veyra {

void TopButtonBarItemView::OnCreate() {
    // The listener looks up OnButtonClick at the moment of the tap, so BindData can change the
    // target without adding listeners.
    for (const auto& button : {btnChoose, btnNormal})
        button->onClick.Add({this, [this] { OnButtonClick(); }});
}

void TopButtonPresenter::BindData(std::shared_ptr<TopButtonItemModel> tab) {
    TopButtonBarItemView& view = View();
    if (view.txtTittle) view.txtTittle->text = tab->Title;
    if (view.imgIcon) view.imgIcon->sprite = tab->Icon;
    view.btnChoose->Object().SetActive(tab->Index == tab->SelectedIndex);
    view.btnNormal->Object().SetActive(tab->Index != tab->SelectedIndex);
    view.OnButtonClick = {this, [tab] { tab->OnSelected(tab); }};
}

}  // namespace veyra
