// Points on a head's outline, shared by the head and hair painters.

export function pt(H, ang, k = 1) {
  return [H.x + Math.cos(ang) * H.rx * k, H.y + Math.sin(ang) * H.ry * k];
}

export const deg = (d) => (d * Math.PI) / 180;

export function boxOf(H, k = 1.3) {
  return [H.x - H.rx * k, H.y - H.ry * k, H.x + H.rx * k, H.y + H.ry * k];
}

/** Hair and coverings that hang behind the head and body. */
