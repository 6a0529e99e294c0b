#pragma once

namespace kivo {

/// Marks every view, of a screen or of a list item.
class IUIView {
public:
    virtual ~IUIView() = default;
};

class IUIModel {
public:
    virtual ~IUIModel() = default;
};

class IScreenModel : public IUIModel {};

class IUIPresenter {
public:
    virtual ~IUIPresenter() = default;
    virtual void SetView(IUIView& viewInstance) = 0;
};

template <class TModel>
class IUIPresenterWithModel : public IUIPresenter {
public:
    virtual void Init(IUIView& viewInstance, TModel param) = 0;
};

}  // namespace kivo
