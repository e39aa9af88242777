/*
 * Joins the two designer texts into one message of two lines.
 */
#include "designer/leave_question.h"

namespace designer {

QString leaveQuestion(const Texts& texts) {
    return texts.designerLeaveLine1 + QStringLiteral("\r\n") + texts.designerLeaveLine2;
}

}  // namespace designer
