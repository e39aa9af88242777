// The resource of the pictures drawn at 2 and 3 times their size, as rcc wrote it; it is
// registered when first needed. It lies in a section of its own, which the linker places
// apart from the data read at every start: the pages a start reads bring the pages around
// them along, and none of this.
    .section .lrodata, "a"
    .balign 16
    .global kwislaroSharperPictures
    .type kwislaroSharperPictures, @object
kwislaroSharperPictures:
    .incbin SHARPER_PICTURES_RCC
    .size kwislaroSharperPictures, . - kwislaroSharperPictures
    .section .note.GNU-stack, "", @progbits
