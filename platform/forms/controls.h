// The standard controls of a window, one header per family: labels (label.h), text boxes
// (text_box.h), buttons (buttons.h), lists (list_boxes.h), frames and pictures (pictures.h), and
// scroll bars, progress bars, shapes and lines (bars_shapes.h). Include this header for all of
// them. See control.h for what every control shares, control_properties.h for the properties
// several of them share.
#pragma once

#include "platform/forms/bars_shapes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/label.h"
#include "platform/forms/list_boxes.h"
#include "platform/forms/pictures.h"
#include "platform/forms/text_box.h"
