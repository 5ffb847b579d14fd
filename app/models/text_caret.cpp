/*
 * Moves a caret that sits one short of the end to the end: position 4 of 5 gives 5.
 */
#include "models/text_caret.h"

int caretAfterTap(int position, int length)
{
    return length > 0 && position == length - 1 ? length : position;
}
