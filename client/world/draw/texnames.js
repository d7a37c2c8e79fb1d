// The atlas's textures in their order in the picture, shared by the game and the art generator
// that paints the atlas. TEXM: the seam-prone ones, laid out 2 x 2 with mirrored copies.
export const TEXN = [
  'soil',
  'caverock',
  'sandstone',
  'limestone',
  'oak',
  'checker',
  'snow',
  'roof',
  'cobble',
  'cloud',
  'darkplank',
  'grass',
  'brick',
  'crateGold',
  'crateUsed',
  'granite',
  'beam',
  'books',
  'basalt',
];
export const TEXM = new Set([
  'cloud',
  'sandstone',
  'limestone',
  'oak',
  'checker',
  'roof',
  'cobble',
  'darkplank',
]);
