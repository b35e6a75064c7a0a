// The building blocks of the standard controls: a family's own state, kept beside what every
// control shares (control.h), and the properties that several families offer alike (Caption,
// BorderStyle, Picture, AutoSize, Alignment, BorderColor, BorderWidth).
//
// A control class names its state struct and the shared properties it offers:
//
//     struct FrameState { QString caption; int borderStyle = 1; };
//     using FrameBase = ControlOf<Frame, FrameState, Caption, BorderStyle>;
//     class Frame : public FrameBase { ... void captionChanged() override; ... };
//
// The state is saved as the design value when the window's constructor ends, put back when the
// window unloads, and copied to control-array members loaded at run time. Each shared property
// reads and writes the field of the same name in the state (touching the window first, as every
// property does) and calls the family's `…Changed()` hook to show the new value.
#pragma once

#include <QString>

#include "platform/forms/control.h"

namespace platform::forms {

// Control (or `Base`) plus the state `State` of the control class `Derived`.
template <class Derived, class State, class Base = Control>
class ControlWith : public Base {
  public:
    using Base::Base;

    void copyFrom(const Control& other) override {
        Base::copyFrom(other);
        if (auto* same = dynamic_cast<const Derived*>(&other)) {
            s_ = static_cast<const ControlWith&>(*same).s_;
        }
    }
    void saveDesign() override {
        Base::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Base::restoreDesign();
        s_ = design_;
    }

  protected:
    State s_;

  private:
    State design_;
};

// Caption (state field `caption`).
template <class Base>
class Caption : public Base {
  public:
    using Base::Base;
    QString caption() const { return this->read(this->s_.caption); }
    void setCaption(const QString& caption) {
        if (this->writable()) {
            this->s_.caption = caption;
            this->captionRevised();
            captionChanged();
        }
    }
    // Puts `caption` in place of the caption and hands back the one it replaced in `caption`, so
    // that a loop setting thousands of captions can write the next ones into their memory rather
    // than free it and allocate it again. Left as it is where the caption cannot be written.
    void exchangeCaption(QString& caption) {
        if (this->writable()) {
            this->s_.caption.swap(caption);
            this->captionRevised();
            captionChanged();
        }
    }

  protected:
    virtual void captionChanged() = 0;
};

// BorderStyle (state field `borderStyle`): 0 none, 1 fixed single.
template <class Base>
class BorderStyle : public Base {
  public:
    using Base::Base;
    int borderStyle() const { return this->read(this->s_.borderStyle); }
    void setBorderStyle(int style) {
        if (this->writable()) {
            this->s_.borderStyle = style;
            borderStyleChanged();
        }
    }

  protected:
    virtual void borderStyleChanged() = 0;
};

// Picture (state field `picture`): a picture file, "" for none.
template <class Base>
class Picture : public Base {
  public:
    using Base::Base;
    QString picture() const { return this->read(this->s_.picture); }
    void setPicture(const QString& path) {
        if (this->writable()) {
            this->s_.picture = path;
            pictureChanged();
        }
    }

  protected:
    virtual void pictureChanged() = 0;
};

// AutoSize (state field `autoSize`): the control takes the size of its content.
template <class Base>
class AutoSize : public Base {
  public:
    using Base::Base;
    bool autoSize() const { return this->read(this->s_.autoSize); }
    void setAutoSize(bool on) {
        if (this->writable()) {
            this->s_.autoSize = on;
            autoSizeChanged();
        }
    }

  protected:
    virtual void autoSizeChanged() = 0;
};

// Alignment (state field `alignment`); each family says what its numbers mean.
template <class Base>
class Alignment : public Base {
  public:
    using Base::Base;
    int alignment() const { return this->read(this->s_.alignment); }
    void setAlignment(int alignment) {
        if (this->writable()) {
            this->s_.alignment = alignment;
            alignmentChanged();
        }
    }

  protected:
    virtual void alignmentChanged() = 0;
};

// BorderColor (state field `borderColor`): the colour number of a drawn outline.
template <class Base>
class BorderColor : public Base {
  public:
    using Base::Base;
    int borderColor() const { return this->read(this->s_.borderColor); }
    void setBorderColor(int color) {
        if (this->writable()) {
            this->s_.borderColor = color;
            borderColorChanged();
        }
    }

  protected:
    virtual void borderColorChanged() = 0;
};

// BorderWidth (state field `borderWidth`): the pen width of a drawn outline in pixels.
template <class Base>
class BorderWidth : public Base {
  public:
    using Base::Base;
    int borderWidth() const { return this->read(this->s_.borderWidth); }
    void setBorderWidth(int pixels) {
        if (this->writable()) {
            this->s_.borderWidth = pixels;
            borderWidthChanged();
        }
    }

  protected:
    virtual void borderWidthChanged() = 0;
};

namespace detail {

template <class Base, template <class> class... Properties>
struct Stack {
    using type = Base;
};

template <class Base, template <class> class First, template <class> class... Rest>
struct Stack<Base, First, Rest...> {
    using type = typename Stack<First<Base>, Rest...>::type;
};

}  // namespace detail

// The base of a control class `Derived` with state `State` and the shared properties listed.
template <class Derived, class State, template <class> class... Properties>
using ControlOf = typename detail::Stack<ControlWith<Derived, State>, Properties...>::type;

}  // namespace platform::forms
