#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/scene_object.h"

/// A minimal model, view and controller for scene components; it has nothing to do with screens.
namespace kivo::mvc {

class IModel {};

template <class TModel>
class IController {
public:
    virtual ~IController() = default;
    virtual void SetModel(std::shared_ptr<TModel> model) = 0;
};

/// Makes its controller and its model when it is created, joins them, and calls Init.
template <std::derived_from<IModel> TModel, std::derived_from<IController<TModel>> TController>
class BaseView : public engine::Component {
public:
    std::shared_ptr<TModel> Model;
    std::shared_ptr<TController> Controller;

protected:
    virtual void Init() = 0;

    void OnCreate() override {
        Controller = std::make_shared<TController>();
        Model = std::make_shared<TModel>();
        Controller->SetModel(Model);
        Init();
    }

    DESCRIBE(BaseView, (engine::Component))
};

}  // namespace kivo::mvc
